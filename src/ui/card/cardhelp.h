#pragma once

#include "ui/appcontext.h"
#include "ui/card/modalrunner.h"

// Opens the help window over `parent` with a title and a text (paragraphs joined by
// CR LF CR LF), modally through `run`, and releases it afterwards. Every card's help
// button comes through here, so the help window itself is named in one place.
void showCardHelp(QWidget *parent, AppContext &context, const QString &title, const QString &text,
                  const ModalRunner &run);
