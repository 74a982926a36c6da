#pragma once
// The document of the single-document window. The game keeps its state in the view's League,
// so the document holds nothing and reads or writes no file.

namespace elm {

class CKestrelDoc {
public:
    bool OnNewDocument() { return true; }
};

}  // namespace elm
