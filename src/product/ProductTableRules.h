#pragma once

// The rules the product-prize tables keep, for `coinpusher check-tables`: product id p in row p - 1,
// eight spin fields, a double-spin and gift-box product that has a field or a row to show it, fourteen
// sign-in days, every product name in the language table.
void RegisterProductTableRules();
