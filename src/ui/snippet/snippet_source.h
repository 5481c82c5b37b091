#pragma once

namespace corvane {
class SnippetProvider;
}

namespace corvane::ui {

// The snippet list the snippet screens work on: the one a test installed,
// else the shell's; null when there is none.
SnippetProvider* snippetProvider();
void setSnippetProviderForTests(SnippetProvider* provider);

} // namespace corvane::ui
