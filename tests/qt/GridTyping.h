#pragma once

#include <QString>

class QTableWidget;

// Types over one cell of a grid as a user does: a double click opens the cell's editor, the
// text replaces what it held, and Enter puts it in. The table takes the editor's text in on a
// queued call, so this waits until the cell shows it. False when no editor opened or the cell
// never took the text.
bool TypeIntoCell(QTableWidget& table, int row, int column, const QString& text);
