#pragma once

class ComponentRegistry;

// Registers the advert components that scenes place (the network-error panel) with the scene loader.
void RegisterAdsComponents(ComponentRegistry& registry);
