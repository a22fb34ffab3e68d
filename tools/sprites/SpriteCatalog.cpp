/*
 * Stores sprite specs in call order; a repeated name is reported, then aborts with asserts on or
 * is dropped.
 */
#include "SpriteCatalog.h"

#include <cassert>
#include <cstdio>

void SpriteCatalog::Add(SpriteSpec spec) {
    for (const SpriteSpec& s : mSpecs) {
        if (s.name == spec.name) {
            std::fprintf(stderr, "sprites: %s is defined twice\n", spec.name.c_str());
            assert(false && "duplicate sprite name");
            return;
        }
    }
    mSpecs.push_back(std::move(spec));
}
