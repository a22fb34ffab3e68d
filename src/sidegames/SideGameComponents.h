#pragma once

class ComponentRegistry;

// Registers the side games' scene components by their type names.
void RegisterSideGameComponents(ComponentRegistry& registry);
