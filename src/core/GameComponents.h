#pragma once

class ComponentRegistry;

// Makes every game component buildable from scene files: the core's (GameMain, InitScene, Loading),
// the advert and purchase objects, and those of the language and service code.
void RegisterGameComponents(ComponentRegistry& registry);
