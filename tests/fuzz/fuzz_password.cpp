// The password file and its cipher: any file reads without harm, and every password
// that can be set deciphers to what was set.
#include "fuzzing.h"

#include "common/cipher.h"
#include "common/cp1252.h"
#include "common/inifile.h"
#include "shell/passwordfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto [file, rest] = split(bytesOf(data, size));
    IniFile ini;
    ini.parse(file);
    const QString stored = ini.value(Password::kSection, Password::kKey);
    if (const auto clear = Cipher::decrypt(stored)) {
        FUZZ_CHECK(clear->size() <= stored.size() / 2 + 1);
        // What can be deciphered enciphers to the same digits (upper case, an odd digit dropped).
        const auto again = Cipher::encrypt(*clear);
        FUZZ_CHECK(again && again->size() == clear->size() * 2);
    }

    const QString typed = utf16Of(reinterpret_cast<const uint8_t *>(rest.data()), size_t(rest.size()));
    const auto enciphered = Cipher::encrypt(typed);
    FUZZ_CHECK(enciphered.has_value() == Cp1252::canEncode(typed));
    if (enciphered) {
        FUZZ_CHECK(Cipher::decrypt(*enciphered) == typed);
        // The file made for a password lets exactly that password in.
        IniFile made;
        made.parse(Password::fileBytes(typed));
        const auto back = Cipher::decrypt(made.value(Password::kSection, Password::kKey));
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(Password::matches(*back, typed) == !Password::normalised(typed).isEmpty());
    }
    return 0;
}
