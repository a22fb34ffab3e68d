#pragma once

// The rules the board's assets keep, for the shipped-table checker: every piece template a board scene
// lists is in the assets, and every id of the coin catalogue has one (a saved piece of an id without its
// template would stop the game's start).
void RegisterBoardTableRules();
