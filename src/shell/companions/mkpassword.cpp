// Writes the password file the installation supplies: the first-access password,
// upper-cased and enciphered with the program's own cipher.
#include "common/safefile.h"
#include "shell/passwordfile.h"

#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: casalvo_mkpassword <unins000.dll>\n");
        return 2;
    }
    QString error;
    if (!saveFile(QString::fromLocal8Bit(argv[1]), Password::fileBytes(Password::kFirstAccess), &error)) {
        std::fprintf(stderr, "casalvo_mkpassword: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
