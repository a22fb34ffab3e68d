#pragma once

class ComponentRegistry;

// The shop screens' scene components.
void RegisterShopComponents(ComponentRegistry& registry);
