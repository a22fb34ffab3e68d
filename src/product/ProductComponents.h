#pragma once

class ComponentRegistry;

// The product-prize screen's scene components by their scene-file names.
void RegisterProductComponents(ComponentRegistry& registry);
