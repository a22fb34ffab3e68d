#pragma once

class TableRow;

// One row of a weight table (tap, drop coin, drop cash, board layout, shake): how likely a catalogue id
// is drawn. A kind whose rewards are used up drops out of the draws.
class CRewardWeight {
public:
    CRewardWeight() = default;
    // Reads "coinID" and "weight".
    explicit CRewardWeight(const TableRow& row);

    // weight while the catalogue kind has a reward available; 0 otherwise or when it is not catalogued.
    int GetWeight() const;
    // The catalogue kind's reward amount left; 0 when it is not catalogued.
    int GetRewardAmount() const;
    // The catalogue kind's layout type; a kind that is not catalogued counts as a points piece.
    int GetCoinType() const;

    int coinID = 0;
    int weight = 0;
};
