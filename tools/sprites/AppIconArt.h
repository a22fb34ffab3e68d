#pragma once

#include <filesystem>

#include "ArtContext.h"
#include "Canvas.h"

// The game's icon for the desktop and the package: a falling star coin over a stack of gold coins on a
// deep purple tile, drawn at any size from the same shapes so small sizes stay crisp.
namespace AppIconArt {

// Every size the desktop's icon theme asks for, in pixels.
inline constexpr int kSizes[] = {32, 48, 64, 128, 256, 512};

void Draw(Canvas& c, const ArtContext& ctx);
// Writes DIR/hicolor/NxN/apps/coinpusher.png for every size; false when a file cannot be written.
bool WriteAll(const std::filesystem::path& dir, const ArtContext& ctx);

}  // namespace AppIconArt
