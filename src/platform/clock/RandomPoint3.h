#pragma once

// A point drawn by Random, kept free of the engine's vector type so the random source stands alone.
struct RandomPoint3 {
    float x = 0;
    float y = 0;
    float z = 0;
};
