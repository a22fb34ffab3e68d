#pragma once

class ComponentRegistry;

// The money screens' scene components.
void RegisterMoneyComponents(ComponentRegistry& registry);
