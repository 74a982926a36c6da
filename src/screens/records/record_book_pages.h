#pragma once
// Records / Record Book: five pages in one sheet, one per record-book table. Each page lets the
// user choose a scope (the division, a conference or a school) and a category, or all of them,
// and lists what the core's RecordBookPage gives for that choice.

#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/game_options.h"
#include "files/name_libraries.h"
#include "platform/fatal_error.h"
#include "records/record_book_page.h"

class QComboBox;

namespace elm {

class CTarnList;

// What the opener copies into every page.
struct RecordBookSources {
    const RecordBook* book = nullptr;
    const CColorScheme* scheme = nullptr;
    int schools = 0;
    std::vector<std::string> school_names;    // by school index
    std::vector<std::string> school_abbrevs;  // by school index
    std::vector<std::string> conference_names;
    NameLibraries libraries;  // the individual records show first and last names
};

class CRecordBookPage : public QWidget {
    Q_OBJECT
public:
    CRecordBookPage(RecordTable table, const RecordBookSources& sources,
                    std::shared_ptr<std::optional<FatalError>> failure, QWidget* parent = nullptr);

    const RecordBookPage& rules() const { return rules_; }
    CTarnList* list() const { return list_; }
    QComboBox* category_combo() const { return category_combo_; }
    QComboBox* scope_combo() const { return scope_combo_; }
    int scope_selection() const { return scope_selection_; }
    int category_selection() const { return category_selection_; }

    // The first showing builds the combos and columns; every showing selects the remembered
    // entries and fills the list.
    void OnInitDialog();
    void FillList();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetUp();
    void SizeColumns();
    void OnSelChangeScope(int index);
    void OnSelChangeCategory(int index);

    RecordBookPage rules_;
    const RecordBookSources& sources_;
    std::shared_ptr<std::optional<FatalError>> failure_;
    QComboBox* category_combo_;  // control 1344
    QComboBox* scope_combo_;     // control 1345
    CTarnList* list_;            // control 1346
    bool set_up_ = false;
    bool filling_ = false;
    int scope_selection_ = 0;
    int category_selection_ = 0;
};

class CRecsC : public CRecordBookPage {
    Q_OBJECT
public:
    CRecsC(const RecordBookSources& s, std::shared_ptr<std::optional<FatalError>> f,
           QWidget* parent = nullptr)
        : CRecordBookPage(RecordTable::Career, s, std::move(f), parent) {}
};
class CRecsS : public CRecordBookPage {
    Q_OBJECT
public:
    CRecsS(const RecordBookSources& s, std::shared_ptr<std::optional<FatalError>> f,
           QWidget* parent = nullptr)
        : CRecordBookPage(RecordTable::Season, s, std::move(f), parent) {}
};
class CRecsTS : public CRecordBookPage {
    Q_OBJECT
public:
    CRecsTS(const RecordBookSources& s, std::shared_ptr<std::optional<FatalError>> f,
            QWidget* parent = nullptr)
        : CRecordBookPage(RecordTable::TeamSeason, s, std::move(f), parent) {}
};
class CRecsG : public CRecordBookPage {
    Q_OBJECT
public:
    CRecsG(const RecordBookSources& s, std::shared_ptr<std::optional<FatalError>> f,
           QWidget* parent = nullptr)
        : CRecordBookPage(RecordTable::Game, s, std::move(f), parent) {}
};
class CRecsTG : public CRecordBookPage {
    Q_OBJECT
public:
    CRecsTG(const RecordBookSources& s, std::shared_ptr<std::optional<FatalError>> f,
            QWidget* parent = nullptr)
        : CRecordBookPage(RecordTable::TeamGame, s, std::move(f), parent) {}
};

class CTarnProp;

// Builds the sheet of the five pages over `sources` (which must outlive it), without buttons.
// The caller runs it; afterwards ThrowIfFailed passes on a name library that could not be
// loaded while it ran.
class RecordBookSheet {
public:
    RecordBookSheet(const RecordBookSources& sources, QWidget* parent);
    ~RecordBookSheet();
    CTarnProp& sheet() { return *sheet_; }
    CRecordBookPage* page(int i) const { return pages_[static_cast<std::size_t>(i)]; }
    int Run();
    void ThrowIfFailed() const;

private:
    std::shared_ptr<std::optional<FatalError>> failure_;
    std::unique_ptr<CTarnProp> sheet_;
    std::vector<CRecordBookPage*> pages_;
};

}  // namespace elm
