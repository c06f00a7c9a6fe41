#pragma once

#include <QString>

// The window that works on one year's archive: the year window hands it the archive's
// path and the year before showing it.
class YearArchiveEditor {
public:
    virtual ~YearArchiveEditor() = default;
    virtual void openYear(const QString &archivePath, const QString &year) = 0;
};
