#pragma once

class ComponentRegistry;

// Makes every component buildable from scene files: the platform's bodies, cameras and meshes, the
// core's (GameMain, InitScene, Loading), the advert and purchase objects, and those of the language,
// widget, sound and service code.
void RegisterGameComponents(ComponentRegistry& registry);
