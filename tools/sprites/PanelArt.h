#pragma once

class SpriteCatalog;

// The 9-slice pieces of the screens: panels, cells, buttons, close button, progress bars, toggles, tabs,
// bubbles and the light effects behind prizes. Each sliceable picture keeps its stretchable middle
// uniform, and its border widths are listed in sprites.json.
namespace PanelArt {

void Register(SpriteCatalog& catalog);

}  // namespace PanelArt
