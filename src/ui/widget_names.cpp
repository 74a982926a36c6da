/*
 * Makes a snake_case name from a caption: '&' and apostrophes vanish, ASCII letters and digits are
 * kept lowered, and each other run becomes one inner '_', never at either end.
 */
#include "ui/widget_names.h"

namespace elm {

QString SnakeName(const QString& caption) {
    QString name;
    bool gap = false;
    for (const QChar c : caption) {
        if (c == QLatin1Char('&') || c == QLatin1Char('\'')) continue;
        if (c.isLetterOrNumber() && c.unicode() < 128) {
            if (gap && !name.isEmpty()) name += QLatin1Char('_');
            name += c.toLower();
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

QString SnakeName(const char* caption) { return SnakeName(QString::fromUtf8(caption)); }

}  // namespace elm
