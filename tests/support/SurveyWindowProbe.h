#pragma once

namespace hg::test {

// A survey window of kind `Window` whose inner steps the tests call as the window's own
// operations do.
template <class Window>
class SurveyWindowProbe : public Window {
public:
    using Window::UpdateDeductionsFromGrid;
    using Window::UpdateDraftFromForm;
    using Window::ValidInputs;
};

}  // namespace hg::test
