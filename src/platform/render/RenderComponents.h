#pragma once

class ComponentRegistry;

// Makes "Camera", "Light" and "MeshRenderer" buildable from scene and prefab files.
void RegisterRenderComponents(ComponentRegistry& registry);
