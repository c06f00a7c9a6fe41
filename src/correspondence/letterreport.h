#pragma once

#include "correspondence/core/letters.h"
#include "ui/report/reporttemplate.h"

// The letter's page: the head once on the first page (registered-mail mark, sender,
// addressee, place and date, title between two rules), then the body, which carries on
// to further pages when it is longer than one page, so no typed text and never the
// signature line is lost.
namespace LetterReport {

ReportTemplate build(const Letters::LetterDef &letter);
// Builds and fills the template from the window's values.
ReportTemplate filled(const Letters::LetterDef &letter, const Letters::Lookup &value);

} // namespace LetterReport
