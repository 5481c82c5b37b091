/*
 * Maps each language to its name, file extensions and whole file names through one constant table,
 * and finds languages by scanning that table. The enum value is the row number: name(),
 * extensions() and fileNames() index defs with it, while fromName and parseFileName walk the rows
 * from 0 and cast the matching row number back to a value. If two rows listed the same string, the
 * earlier row would win. The data is constant and lives as long as the program, so the returned
 * spans never dangle.
 */
#include "foundation/editor/prog_lang.h"

#include <utility>

namespace corvane {

namespace {

// One table row. The spans only view the static arrays below and own nothing; the strings must
// stay Latin-1, since lookups and name() read them as such.
struct LangDef {
    const char* name;
    std::span<const char* const> extensions;
    std::span<const char* const> fileNames;
};

// Takes the array by reference so that N is deduced and the span's length follows the array when
// entries are added. The span points into that array, which therefore needs static storage.
template <std::size_t N> constexpr std::span<const char* const> list(const char* const (&items)[N]) {
    return {items, N};
}
// An empty span, over which contains() finds nothing. A row that has it in both places, such as
// excel, matlab or shell, is never the result of parseFileName and is reached only by its name or
// enum value.
constexpr std::span<const char* const> none;

// Conventional extensions; a name that more than one language claims (".m",
// ".h") goes to the language most files with it are written in.
constexpr const char* apacheExt[] = {"apacheconf"};
// Whole names are tried before extensions, so "httpd.conf" is apache although "conf" is in iniExt.
constexpr const char* apacheNames[] = {".htaccess", "httpd.conf", "apache2.conf"};
constexpr const char* applescriptExt[] = {"applescript", "scpt"};
constexpr const char* arduinoExt[] = {"ino"};
constexpr const char* awkExt[] = {"awk"};
constexpr const char* bashExt[] = {"sh", "bash", "zsh", "ksh"};
// The names with a leading dot need listing in full: the last dot of ".bashrc" is at index 0, so
// its extension would be "bashrc", which no extension list holds.
constexpr const char* bashNames[] = {".bashrc",  ".bash_profile", ".bash_login", ".bash_logout",
                                     ".profile", ".zshrc",        ".zprofile",   ".zshenv",
                                     ".zlogin",  "bashrc",        "profile"};
constexpr const char* bnfExt[] = {"bnf"};
constexpr const char* cExt[] = {"c", "h"};
constexpr const char* clojureExt[] = {"clj", "cljs", "cljc", "edn"};
constexpr const char* cmakeExt[] = {"cmake"};
// Without this entry the "txt" ending would make the file plaintext.
constexpr const char* cmakeNames[] = {"CMakeLists.txt"};
constexpr const char* cppExt[] = {"cpp", "cc", "cxx", "c++", "hpp", "hh", "hxx", "h++", "ipp", "tpp"};
constexpr const char* csharpExt[] = {"cs", "csx"};
constexpr const char* cssExt[] = {"css"};
constexpr const char* dartExt[] = {"dart"};
constexpr const char* delphiExt[] = {"pas", "dpr", "dpk", "lpr", "pp"};
constexpr const char* diffExt[] = {"diff", "patch"};
constexpr const char* djangoExt[] = {"jinja", "jinja2", "j2", "djhtml"};
constexpr const char* dockerfileExt[] = {"dockerfile"};
// "Dockerfile" has no dot and so no extension to go by; the extension list covers names such as
// "web.dockerfile".
constexpr const char* dockerfileNames[] = {"Dockerfile", "Containerfile", "dockerfile"};
constexpr const char* dustExt[] = {"dust"};
constexpr const char* ebnfExt[] = {"ebnf"};
constexpr const char* erlangExt[] = {"erl", "hrl"};
// Matching is case-sensitive, so "f90" here does not cover a file ending in ".F90".
constexpr const char* fortranExt[] = {"f", "for", "f77", "f90", "f95", "f03", "f08"};
constexpr const char* glslExt[] = {"glsl", "vert", "frag", "geom", "comp", "tesc", "tese"};
constexpr const char* goExt[] = {"go"};
constexpr const char* gradleExt[] = {"gradle"};
constexpr const char* graphqlExt[] = {"graphql", "gql"};
constexpr const char* groovyExt[] = {"groovy", "gvy", "gy", "gsh"};
constexpr const char* groovyNames[] = {"Jenkinsfile"};
constexpr const char* haskellExt[] = {"hs", "lhs"};
constexpr const char* iniExt[] = {"ini", "cfg", "conf", "toml", "desktop", "service", "timer", "socket"};
constexpr const char* iniNames[] = {".gitconfig", ".editorconfig", ".npmrc", ".pypirc"};
constexpr const char* javaExt[] = {"java"};
constexpr const char* javascriptExt[] = {"js", "mjs", "cjs", "jsx"};
constexpr const char* jsonExt[] = {"json", "jsonc", "geojson", "webmanifest"};
constexpr const char* jsonNames[] = {".babelrc", ".prettierrc"};
constexpr const char* juliaExt[] = {"jl"};
constexpr const char* kotlinExt[] = {"kt", "kts"};
constexpr const char* latexExt[] = {"tex", "sty", "cls", "ltx"};
constexpr const char* lessExt[] = {"less"};
constexpr const char* lispExt[] = {"lisp", "lsp", "cl", "el"};
constexpr const char* llvmExt[] = {"ll"};
constexpr const char* luaExt[] = {"lua"};
constexpr const char* makefileExt[] = {"mk", "mak", "make"};
constexpr const char* makefileNames[] = {"Makefile", "makefile", "GNUmakefile"};
constexpr const char* markdownExt[] = {"md", "markdown", "mkd", "mdown"};
constexpr const char* nginxExt[] = {"nginx", "nginxconf"};
// Only this exact name is nginx; another file ending in ".conf" falls to ini unless its whole name
// is listed.
constexpr const char* nginxNames[] = {"nginx.conf"};
constexpr const char* nimExt[] = {"nim", "nims", "nimble"};
constexpr const char* nixExt[] = {"nix"};
constexpr const char* objectivecExt[] = {"m", "mm"};
constexpr const char* ocamlExt[] = {"ml", "mli"};
constexpr const char* perlExt[] = {"pl", "pm", "pod"};
constexpr const char* pgsqlExt[] = {"pgsql"};
constexpr const char* phpExt[] = {"php", "phtml", "php3", "php4", "php5", "php7", "phps"};
constexpr const char* plaintextExt[] = {"txt", "text", "log"};
constexpr const char* powershellExt[] = {"ps1", "psm1", "psd1"};
constexpr const char* propertiesExt[] = {"properties"};
constexpr const char* protobufExt[] = {"proto"};
constexpr const char* pythonExt[] = {"py", "pyw", "pyi"};
constexpr const char* pythonNames[] = {"SConstruct", "SConscript"};
// Both cases are listed because the comparison does not fold case.
constexpr const char* rExt[] = {"r", "R"};
constexpr const char* rubyExt[] = {"rb", "gemspec", "rake"};
constexpr const char* rubyNames[] = {"Gemfile", "Rakefile", "Vagrantfile", "Podfile"};
constexpr const char* rustExt[] = {"rs"};
constexpr const char* scssExt[] = {"scss"};
constexpr const char* sqlExt[] = {"sql"};
constexpr const char* stylusExt[] = {"styl"};
constexpr const char* swiftExt[] = {"swift"};
constexpr const char* typescriptExt[] = {"ts", "tsx", "mts", "cts"};
constexpr const char* vbscriptExt[] = {"vbs"};
constexpr const char* verilogExt[] = {"v", "sv", "svh", "vh"};
constexpr const char* vimExt[] = {"vim"};
constexpr const char* vimNames[] = {".vimrc", "_vimrc", ".gvimrc", ".exrc"};
constexpr const char* vueExt[] = {"vue"};
constexpr const char* wasmExt[] = {"wat", "wast"};
constexpr const char* wrenExt[] = {"wren"};
// As with r, "s" and "S" are separate entries because case counts.
constexpr const char* x86asmExt[] = {"asm", "nasm", "s", "S"};
constexpr const char* xmlExt[] = {"xml",   "html", "htm",  "xhtml",  "svg",     "xsd", "xsl", "xslt",
                                  "plist", "rss",  "atom", "csproj", "vcxproj", "ui",  "qrc"};
constexpr const char* yamlExt[] = {"yml", "yaml"};
constexpr const char* yamlNames[] = {".clang-format", ".clang-tidy"};

// In the order of ProgLang::Value.
constexpr LangDef defs[] = {
    {"apache", list(apacheExt), list(apacheNames)},
    {"applescript", list(applescriptExt), none},
    {"arduino", list(arduinoExt), none},
    {"awk", list(awkExt), none},
    {"bash", list(bashExt), list(bashNames)},
    {"bnf", list(bnfExt), none},
    {"c", list(cExt), none},
    {"clojure", list(clojureExt), none},
    {"cmake", list(cmakeExt), list(cmakeNames)},
    {"cpp", list(cppExt), none},
    {"csharp", list(csharpExt), none},
    {"css", list(cssExt), none},
    {"dart", list(dartExt), none},
    {"delphi", list(delphiExt), none},
    {"diff", list(diffExt), none},
    {"django", list(djangoExt), none},
    {"dockerfile", list(dockerfileExt), list(dockerfileNames)},
    {"dust", list(dustExt), none},
    {"ebnf", list(ebnfExt), none},
    {"erlang", list(erlangExt), none},
    {"excel", none, none},
    {"fortran", list(fortranExt), none},
    {"glsl", list(glslExt), none},
    {"go", list(goExt), none},
    {"gradle", list(gradleExt), none},
    {"graphql", list(graphqlExt), none},
    {"groovy", list(groovyExt), list(groovyNames)},
    {"haskell", list(haskellExt), none},
    {"ini", list(iniExt), list(iniNames)},
    {"java", list(javaExt), none},
    {"javascript", list(javascriptExt), none},
    {"json", list(jsonExt), list(jsonNames)},
    {"julia", list(juliaExt), none},
    {"kotlin", list(kotlinExt), none},
    {"latex", list(latexExt), none},
    {"less", list(lessExt), none},
    {"lisp", list(lispExt), none},
    {"llvm", list(llvmExt), none},
    {"lua", list(luaExt), none},
    {"makefile", list(makefileExt), list(makefileNames)},
    {"markdown", list(markdownExt), none},
    {"matlab", none, none},
    {"nginx", list(nginxExt), list(nginxNames)},
    {"nim", list(nimExt), none},
    {"nix", list(nixExt), none},
    {"objectivec", list(objectivecExt), none},
    {"ocaml", list(ocamlExt), none},
    {"perl", list(perlExt), none},
    {"pgsql", list(pgsqlExt), none},
    {"php", list(phpExt), none},
    {"plaintext", list(plaintextExt), none},
    {"powershell", list(powershellExt), none},
    {"properties", list(propertiesExt), none},
    {"protobuf", list(protobufExt), none},
    {"python", list(pythonExt), list(pythonNames)},
    {"r", list(rExt), none},
    {"ruby", list(rubyExt), list(rubyNames)},
    {"rust", list(rustExt), none},
    {"scss", list(scssExt), none},
    {"shell", none, none},
    {"sql", list(sqlExt), none},
    {"stylus", list(stylusExt), none},
    {"swift", list(swiftExt), none},
    {"typescript", list(typescriptExt), none},
    {"vbscript", list(vbscriptExt), none},
    {"verilog", list(verilogExt), none},
    {"vim", list(vimExt), list(vimNames)},
    {"vue", list(vueExt), none},
    {"wasm", list(wasmExt), none},
    {"wren", list(wrenExt), none},
    {"x86asm", list(x86asmExt), none},
    {"xml", list(xmlExt), none},
    {"yaml", list(yamlExt), list(yamlNames)},
};
// Catches a missing or surplus row, which would shift the indexes or let them run past the table.
// It compares sizes only, so two swapped rows still compile; keeping the enum's order is up to
// whoever edits the table. The count comes from yaml + 1, so yaml has to stay the last enum value.
static_assert(std::size(defs) == ProgLang::count);

// Exact, case-sensitive comparison with each entry in turn; an empty list gives false.
bool contains(std::span<const char* const> items, QStringView text) {
    for (const char* item : items) {
        if (text == QLatin1StringView(item)) return true;
    }
    return false;
}

} // namespace

const std::array<ProgLang, ProgLang::count>& ProgLang::values() {
    // ProgLang has no default constructor, so the array cannot be created first and filled
    // afterwards. The index pack 0 to count - 1 expands into one initializer per language instead.
    // It is built once, on the first call, and later calls return the same array.
    static const auto all = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<ProgLang, count>{ProgLang(static_cast<Value>(I))...};
    }
    (std::make_index_sequence<count>());
    return all;
}

QString ProgLang::name() const {
    // The value is used as an index without a check, so a ProgLang must hold one of the enum's
    // values.
    return QString::fromLatin1(defs[value_].name);
}

std::span<const char* const> ProgLang::extensions() const {
    return defs[value_].extensions;
}

std::span<const char* const> ProgLang::fileNames() const {
    return defs[value_].fileNames;
}

// Needs the exact table spelling: "cpp" gives cpp, while "Cpp" gives nothing.
std::optional<ProgLang> ProgLang::fromName(QStringView name) {
    for (int i = 0; i < count; ++i) {
        if (name == QLatin1StringView(defs[i].name)) return ProgLang(static_cast<Value>(i));
    }
    return std::nullopt;
}

std::optional<ProgLang> ProgLang::parseFileName(QStringView path) {
    // With no slash lastIndexOf gives -1, and the + 1 turns that into 0, which keeps the whole
    // path. In "/etc/nginx/nginx.conf" the last slash is at 10, so the name starts at 11. Only "/"
    // separates; a path ending in it leaves an empty name, which matches no row.
    const QStringView fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // This pass has to finish over all rows before any extension is tried. In a single merged loop
    // "nginx.conf" would go to ini, whose row comes before nginx and claims "conf".
    for (int i = 0; i < count; ++i) {
        if (contains(defs[i].fileNames, fileName)) return ProgLang(static_cast<Value>(i));
    }
    const auto dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Without this return, mid(-1 + 1) would take the whole name as the extension, and a file
    // called just "go" would count as Go source.
    if (dot < 0) return std::nullopt;
    // Only the part after the last dot counts: "app.test.ts" gives "ts". A trailing dot gives an
    // empty extension, which no list contains.
    const QStringView extension = fileName.mid(dot + 1);
    for (int i = 0; i < count; ++i) {
        if (contains(defs[i].extensions, extension)) return ProgLang(static_cast<Value>(i));
    }
    return std::nullopt;
}

} // namespace corvane
