#pragma once
// There is no help file: Help Topics and F1 show the README's play guide in a simple viewer.

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace elm {

// The README the build puts in the install folder, or an empty path when it is not there.
QString ReadmePath();

// The play guide section of a README ("## Play guide" up to the next "## " heading), or the
// whole text when it has no such section.
QString PlayGuideOf(const QString& readme);

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace elm
