#pragma once

class ComponentRegistry;

// Registers the service components that scene files may name. The service objects (CompanySDK,
// VexaRecommenDialog) make themselves on first use, so none is needed from scenes today.
void RegisterServiceComponents(ComponentRegistry& registry);
