/*
 * Maps a toolbar command's id to its picture. New, open, save and about take the style's standard
 * icon, so the style must not be null for those ids. Cut, copy, paste and print get a small 16 x
 * 15 drawing made here, and any other id gets an empty icon. Drawn paints each drawing on a
 * transparent, antialiased pixmap, and Sheet draws the ruled page that copy, paste and print
 * share.
 */
#include "ToolBarIcons.h"

#include "res/resource.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <functional>

namespace {

// The transparent fill leaves every unpainted pixel see-through, so the toolbar's own background
// shows around each drawing.
QIcon Drawn(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(16, 15);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    draw(painter);
    return QIcon(pixmap);
}

// Ruled lines run every two pixels, from three below the top to short of the bottom edge. With
// QRect(1, 1, 8, 9), the top is 1 and the bottom is 9, so lines fall at y = 4 and 6.
void Sheet(QPainter& p, const QRect& r) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(Qt::gray, 1));
    for (int y = r.top() + 3; y < r.bottom() - 1; y += 2) {
        p.drawLine(r.left() + 2, y, r.right() - 2, y);
    }
}

} // namespace

QIcon CToolBarIcons::Icon(unsigned nID, const QStyle* style) {
    switch (nID) {
    case ID_FILE_NEW:
        return style->standardIcon(QStyle::SP_FileIcon);
    case ID_FILE_OPEN:
        return style->standardIcon(QStyle::SP_DirOpenIcon);
    case ID_FILE_SAVE:
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    case ID_APP_ABOUT:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case ID_EDIT_CUT:
        return Drawn([](QPainter& p) {
            p.setPen(QPen(Qt::darkBlue, 1.5));
            p.drawLine(4, 1, 10, 10);
            p.drawLine(12, 1, 6, 10);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(2, 9.5, 4.5, 4.5));
            p.drawEllipse(QRectF(9.5, 9.5, 4.5, 4.5));
        });
    case ID_EDIT_COPY:
        return Drawn([](QPainter& p) {
            // The second sheet is drawn after the first, so it covers the first one's lower right.
            Sheet(p, QRect(1, 1, 8, 9));
            Sheet(p, QRect(6, 5, 8, 9));
        });
    case ID_EDIT_PASTE:
        return Drawn([](QPainter& p) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(170, 120, 60));
            p.drawRect(QRect(1, 2, 10, 12));
            p.setBrush(Qt::gray);
            p.drawRect(QRect(4, 0, 4, 3));
            Sheet(p, QRect(7, 5, 8, 9));
        });
    case ID_FILE_PRINT:
        return Drawn([](QPainter& p) {
            Sheet(p, QRect(4, 0, 8, 6));
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::lightGray);
            p.drawRect(QRect(1, 6, 14, 6));
            p.setBrush(Qt::white);
            p.drawRect(QRect(4, 10, 8, 4));
        });
    default:
        return QIcon();
    }
}
