#pragma once

// The board as screen readers see it: a list of its 40 squares, each with its name and, as its
// description, the owner, buildings, mortgage, trade mark and pawns. Installed once; every
// BordView then gets it.
void installeerBordtoegang();
