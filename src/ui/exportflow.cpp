/*
 * Runs one export from the first question to the offer to open the result, with the caller
 * supplying only the texts and the content.
 */
#include "ui/exportflow.h"

#include "common/safefile.h"
#include "ui/appcontext.h"

namespace ExportFlow {

Outcome run(AppContext &context, QWidget *parent, const QString &path, const Texts &texts,
            const Content &content) {
    if (!texts.confirm.isEmpty() && !context.messages.question(parent, texts.confirm))
        return Outcome::Declined;
    SafeFileWriter file(path);
    // The order matters: the content is written only into an opened file, and committed only if it
    // returned true.
    if (!(file.open() && content(file) && file.commit())) {
        file.cancel();
        if (texts.failureBox == Box::Warning)
            context.messages.warning(parent, texts.failure);
        else
            context.messages.plain(parent, texts.failure);
        return Outcome::Failed;
    }
    // The quotes are the open service's shell-style quoting of a path; it removes them.
    if (!texts.done.isEmpty() && context.messages.question(parent, texts.done))
        context.opener.open(u'"' + path + u'"');
    // Declining to open the file still counts as written.
    return Outcome::Written;
}

} // namespace ExportFlow
