#pragma once

#include <QString>

class CQtMainFrame;

// What a printed page says, read back as a person would: its text laid out as on the page (with
// ligatures such as the "ff" of "Stiffness" taken apart), and its number of pages.
QString PdfText(const QString& pdf);
int PdfPages(const QString& pdf);
// One field of the document's information ("Title", "Creator", ...) as pdfinfo shows it.
QString PdfInfo(const QString& pdf, const QString& field);

// Opens the frame's print preview, counts the pages it shows, keeps a picture of it under the
// given artifact name and closes it from inside its own event loop.
int PreviewPageCount(CQtMainFrame& frame, const QString& pictureName);
