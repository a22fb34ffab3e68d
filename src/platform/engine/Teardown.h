#pragma once

// True while the running engine takes its world down. Components still get OnDisable and OnDestroy then,
// but what a widget's listeners would reach may already be gone, so widgets call none of them.
bool EngineTearingDown();
