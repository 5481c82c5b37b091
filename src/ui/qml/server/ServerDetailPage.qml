import Corvane

// Filled in as the screen is built.
PlaceholderPage {}
