#pragma once

// The rules the application core's tables keep, for the shipped-table checker: at least five themes,
// each with a board scene; 87 reward-pool rows in id order; every table a start-up loader reads loads.
void RegisterCoreTableRules();

// Every subsystem's rules: the core's, the economy tables', the language table's, the product prizes'
// and the board's piece templates.
void RegisterAllTableRules();
