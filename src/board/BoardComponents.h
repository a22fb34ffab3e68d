#pragma once

class ComponentRegistry;

// The board scene's components, by the names the scenes and piece templates use.
void RegisterBoardComponents(ComponentRegistry& registry);
