#pragma once

class ComponentRegistry;

// The lucky-draw screen's components, by the names its scene uses.
void RegisterLuckyDrawComponents(ComponentRegistry& registry);
