#pragma once

#include <string>

class CDC;

// The printer the user chose in a print dialog: one document of pages, drawn in the printer's
// own device units (no mapping). Deleting it releases the printer, ending a document left
// open.
class CPrinterDC {
public:
    virtual ~CPrinterDC() = default;

    // Starts the document under this name for the print queue; negative when the printer
    // refuses it.
    virtual int StartDoc(const std::string& docName) = 0;
    virtual int StartPage() = 0;
    virtual int EndPage() = 0;
    virtual int EndDoc() = 0;
    // The page's drawing context; only between a successful StartDoc and EndDoc.
    virtual CDC& GetDC() = 0;
};
