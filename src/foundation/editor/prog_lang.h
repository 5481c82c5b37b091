#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

// The languages the text editor highlights. Each value's name is also the
// name of its grammar in the highlighter; the extension and whole-file-name
// lists decide which language a file gets.
namespace corvane {

class ProgLang {
public:
    enum Value : unsigned char {
        apache,
        applescript,
        arduino,
        awk,
        bash,
        bnf,
        c,
        clojure,
        cmake,
        cpp,
        csharp,
        css,
        dart,
        delphi,
        diff,
        django,
        dockerfile,
        dust,
        ebnf,
        erlang,
        excel,
        fortran,
        glsl,
        go,
        gradle,
        graphql,
        groovy,
        haskell,
        ini,
        java,
        javascript,
        json,
        julia,
        kotlin,
        latex,
        less,
        lisp,
        llvm,
        lua,
        makefile,
        markdown,
        matlab,
        nginx,
        nim,
        nix,
        objectivec,
        ocaml,
        perl,
        pgsql,
        php,
        plaintext,
        powershell,
        properties,
        protobuf,
        python,
        r,
        ruby,
        rust,
        scss,
        shell,
        sql,
        stylus,
        swift,
        typescript,
        vbscript,
        verilog,
        vim,
        vue,
        wasm,
        wren,
        x86asm,
        xml,
        yaml
    };
    static constexpr int count = yaml + 1;

    constexpr ProgLang(Value value) : value_(value) {}
    constexpr Value value() const { return value_; }
    constexpr bool operator==(const ProgLang&) const = default;

    static const std::array<ProgLang, count>& values();
    QString name() const;
    std::span<const char* const> extensions() const;
    std::span<const char* const> fileNames() const;

    static std::optional<ProgLang> fromName(QStringView name);
    // The language of a file: its whole name first, then the text after its
    // last "."; none when neither list has it (plain text).
    static std::optional<ProgLang> parseFileName(QStringView path);

private:
    Value value_;
};

} // namespace corvane
