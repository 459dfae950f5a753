#pragma once

#include <QIcon>

class QStyle;

// The toolbar's 16 x 15 pictures: the style's own where it has one, simple drawings otherwise.
class CToolBarIcons {
public:
    static QIcon Icon(unsigned nID, const QStyle* style);
};
