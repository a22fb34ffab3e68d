#pragma once

class SpriteCatalog;

// The five board themes' pictures (theme panel, unlock panel, next-theme block), the shooters' theme
// coins and the faces of the fruit pieces.
namespace ThemeArt {

void Register(SpriteCatalog& catalog);

}  // namespace ThemeArt
