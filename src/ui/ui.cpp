// The Qt Quick layer grows here: one folder per screen, view models beside them.
namespace corvane::ui {
int uiLayerAnchor() { return 0; }
} // namespace corvane::ui
