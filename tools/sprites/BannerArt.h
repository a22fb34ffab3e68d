#pragma once

class SpriteCatalog;

// Pictures that carry words, one per language (LanguageImage's sprArray in GameLanguage order): the
// win and event titles that pop over the board and the lucky-draw screen.
namespace BannerArt {

void Register(SpriteCatalog& catalog);

}  // namespace BannerArt
