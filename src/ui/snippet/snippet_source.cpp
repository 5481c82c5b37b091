/*
 * Picks the provider anew on each call, a test's own before the shell's, so callers follow a shell
 * made or destroyed later.
 */
#include "ui/snippet/snippet_source.h"

#include "ui/shell/shell.h"

namespace corvane::ui {

namespace {
SnippetProvider* testProvider = nullptr;
}

SnippetProvider* snippetProvider() {
    if (testProvider) return testProvider;
    Shell* shell = Shell::instance();
    return shell ? shell->snippets() : nullptr;
}

void setSnippetProviderForTests(SnippetProvider* provider) {
    testProvider = provider;
}

} // namespace corvane::ui
