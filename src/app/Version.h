#pragma once

// The build's version text, as --version prints it.
const char* GameVersionText();
