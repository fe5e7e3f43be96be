/*
 * Checks the mail form with its opener replaced, so that the mailto link is captured instead of
 * opened, and checks the list of installed fonts.
 */
#include "engine/native/MailForm.h"

#include <gtest/gtest.h>

#include "engine/core/Trace.h"
#include "engine/native/Fonts.h"

using namespace eng;

TEST(MailFormTest, TraceHasNoBodyAndTheAddressCannotBeHijacked) {
  Trace trace;
  MailForm mail(trace);
  std::string opened;
  mail.opener = [&](const std::string& url) -> Result<void> {
    opened = url;
    return okResult();
  };
  MailMessage m;
  m.to = {"order@example.org"};
  m.subject = "Заказ & bcc=evil@x";
  m.body = "<b>секретное тело</b>";
  m.isBodyHtml = true;
  ASSERT_TRUE(mail.show(m).ok());
  auto ev = trace.eventsOf("mail");
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0]["subject"], "Заказ & bcc=evil@x");
  EXPECT_EQ(ev[0].dump().find("тело"), std::string::npos);
  EXPECT_EQ(opened.rfind("mailto:order@example.org?subject=", 0), 0u);
  // A bare & in the subject would begin a new field of the link and so add a recipient. Escaped,
  // "& bcc=" becomes %26%20bcc%3D and stays part of the subject, while @ is left as it is.
  EXPECT_EQ(opened.find("&bcc"), std::string::npos);
  EXPECT_NE(opened.find("%26%20bcc%3Devil@x"), std::string::npos);
}

TEST(FontsTest, TheBundledFaceIsInstalled) {
  auto fams = installedFontFamilies();
  EXPECT_NE(std::find(fams.begin(), fams.end(), "DejaVu Sans"), fams.end());
  EXPECT_TRUE(std::is_sorted(fams.begin(), fams.end()));
}
