/*
 * Hands RunProgram one callback that parses the options and runs the game in a window, and another
 * that shows a text in a message box.
 */
#include "app/application.h"
#include "engine/assets.h"
#include "platform/desktop/window.h"

int main(int count, char** arguments) {
  return quindle::RunProgram(
      "quindle",
      [&] {
        const auto options = quindle::ParseOptions(count, arguments, false);
        if (!options) return;
        // Made before the window, so it is destroyed after it.
        quindle::Application application(*options);
        platform::Window window(platform::Window::Kind::Visible, "Quindle", options->size);
        application.Start(options->size.value_or(window.Size()));
        window.SetIcon(engine::AssetPath("art/icons/app.png"));
        window.Run();
        application.Stop();
      },
      [](const std::string& text) { platform::ShowMessage("Quindle", text); });
}
