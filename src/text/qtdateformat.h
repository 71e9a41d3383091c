#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <vector>

namespace quillet {

// A piece of a Qt date or time format: a run of one format letter (or an am/pm mark), or literal text with
// its quotes removed.
struct QtFormatPart
{
    bool field = false;
    QString text;
};

std::vector<QtFormatPart> SplitQtFormat(const QString& format);

// The first field whose letter is one of 'letters'; parts.end() when there is none.
std::vector<QtFormatPart>::const_iterator FindQtField(const std::vector<QtFormatPart>& parts,
                                                      QStringView letters);

// The mark between the first field whose letter is one of 'letters' and the field after it: the first
// punctuation or symbol character of the literal text between them, or 'fallback'.
std::string SeparatorMark(const std::vector<QtFormatPart>& parts, QStringView letters,
                          const std::string& fallback);

// A date format in Qt's format letters as a picture for DateText; 'dateMark' is the DateMark the picture
// is meant for, so a slash in the format is written as the date mark only when the two agree.
std::string DatePictureFromQtFormat(const QString& format, const std::string& dateMark);

} // namespace quillet
