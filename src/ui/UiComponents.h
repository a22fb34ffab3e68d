#pragma once

class ComponentRegistry;

// Makes the keyed text and picture components ("LanguageText", "LanguageImage") buildable from scenes.
void RegisterUiComponents(ComponentRegistry& registry);
