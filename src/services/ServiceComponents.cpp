/*
 * Leaves the registry untouched; the cast only marks the parameter as deliberately unused.
 */
#include "services/ServiceComponents.h"

void RegisterServiceComponents(ComponentRegistry& registry) {
    (void)registry;
}
