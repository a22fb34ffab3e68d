#pragma once

class SpriteCatalog;

// Every picture list of the game, each drawn by its own module.
namespace Art {

void RegisterAll(SpriteCatalog& catalog);

}  // namespace Art
