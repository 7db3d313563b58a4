/*
 * Builds windows from design text written in the tests and compares the controls, bindings and
 * error messages that come out. Design() puts the text together, the constructor of the test
 * window registers its names and then reads the text, and a fault comes back as an EDesignError
 * whose whole message is compared. The last test hands its text straight to ParseDesign, so it
 * needs neither a window nor an application object.
 */
#include "Exception.h"
#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "design/DesignParser.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window class of the test's own, with one button, one field and one handler.
class TTestForm : public TForm {
public:
    // The names must be registered before ReadDesignText runs, because the reader looks them up
    // while it builds the controls. Both pointers already hold their nullptr defaults when this
    // body starts, so those defaults cannot overwrite what the reader stores.
    explicit TTestForm(const std::string& design) : TForm(Application)
    {
        Field("Button1", Button1);
        Field("Edit1", Edit1);
        Handler("Button1Click", &TTestForm::Button1Click);
        ReadDesignText("TTestForm", design);
    }

    void Button1Click(TObject*) { ++clicks; }

    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;
    int clicks = 0;
};

std::string Design(const std::string& formLines, const std::string& buttonLines, const std::string& more = "")
{
    return "object Test: TTestForm\n" + formLines + "  object Button1: TButton\n" + buttonLines +
           "  end\n"
           "  object Edit1: TEdit\n"
           "  end\n" +
           more + "end\n";
}

class DesignReaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The application comes first: Initialize is called through the global Application, and
        // each test window takes that global as its owner.
        application_ = std::make_unique<TApplication>();
        Application->Initialize();
    }

    std::unique_ptr<TApplication> application_;
};

}  // namespace

TEST_F(DesignReaderTest, BuildsTheControlsAndBindsFieldsAndHandlers)
{
    // Covers the value forms that are easy to misread: a doubled quote stands for one quote, a
    // number may be negative, and $ starts a hexadecimal number.
    TTestForm form(Design("  Caption = 'It''s ok'\n  Left = -3\n  Color = $00FF00\n",
                          "    Caption = '&Sim'\n    Left = 7\n    OnClick = Button1Click\n"));
    EXPECT_EQ(form.Name(), "Test");
    EXPECT_EQ(form.Caption(), "It's ok");
    EXPECT_EQ(form.Left(), -3);
    EXPECT_EQ(form.Color(), 0x00FF00);
    ASSERT_NE(form.Button1, nullptr);
    ASSERT_NE(form.Edit1, nullptr);
    EXPECT_EQ(form.Button1->Caption(), "&Sim");
    EXPECT_EQ(form.Button1->Left(), 7);
    EXPECT_EQ(form.Button1->Parent(), &form);
    EXPECT_EQ(form.Button1->Owner(), &form);
    // Goes through the OnClick bound by name in the design, so the count rises only if the handler
    // was found and attached to this form.
    form.Button1->Click();
    EXPECT_EQ(form.clicks, 1);
}

// Every fault names the design, the line, the object and the name at fault.
TEST_F(DesignReaderTest, AFaultyDesignFailsNamingWhatIsWrong)
{
    const struct {
        std::string design;
        std::string message;
    } cases[] = {
        {Design("", "", "  object Extra: TNoSuchControl\n  end\n"),
         "design TTestForm, line 6: Test.Extra: unknown class 'TNoSuchControl'"},
        {Design("", "    Flavour = 3\n"), "design TTestForm, line 3: Test.Button1: unknown property 'Flavour'"},
        {Design("  Shape = 1\n", ""), "design TTestForm, line 2: Test: unknown property 'Shape'"},
        {Design("", "", "  object Other: TButton\n  end\n"),
         "design TTestForm, line 6: Test.Other: the window class has no field 'Other'"},
        {Design("", "    OnClick = Button9Click\n"),
         "design TTestForm, line 3: Test.Button1: the window class has no handler 'Button9Click'"},
        {"object Test: TTestForm\n  object Button1: TEdit\n  end\n  object Edit1: TEdit\n  end\nend\n",
         "design TTestForm, line 2: Test.Button1: the field 'Button1' is of another class"},
        {"object Test: TTestForm\n  object Button1: TButton\n  end\nend\n",
         "design TTestForm, line 1: Test: the field 'Edit1' has no control in the design"},
        {"object Test: TOtherForm\nend\n", "design TTestForm, line 1: Test: the design is of class 'TOtherForm'"},
        {Design("", "    Left = 'far'\n"), "design TTestForm, line 3: Test.Button1: expected an integer"},
        {Design("", "    Font.Color = clPurple\n"),
         "design TTestForm, line 3: Test.Button1: unknown colour 'clPurple'"},
        {Design("", "    Font.Style = [fsItalic]\n"),
         "design TTestForm, line 3: Test.Button1: unknown font style 'fsItalic'"},
        {Design("", "    OnDblClick = Button1Click\n"),
         "design TTestForm, line 3: Test.Button1: unknown event 'OnDblClick'"},
        {Design("", "    Caption = 'open\n"), "design TTestForm, line 3: unterminated string"},
        {"object Test: TTestForm\n  Left = 1\n", "design TTestForm, line 3: missing \"end\""},
        {"object Test TTestForm\nend\n", "design TTestForm, line 1: expected \":\""},
        {"object Test: TTestForm\nend\nend\n", "design TTestForm, line 3: text after the last \"end\""},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the next statement means the constructor accepted a faulty design. An
            // exception of another type is not caught here and fails the test as well.
            TTestForm form(c.design);
            ADD_FAILURE() << "accepted:\n" << c.design;
        } catch (const EDesignError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.design;
        }
    }
    EXPECT_EQ(Application->ComponentCount(), 0) << "a window that failed to build must not stay behind";
}

TEST(DesignParser, ReadsEveryKindOfValue)
{
    const DesignObject root =
        ParseDesign("object A: TA\n  N = -11\n  H = $FF\n  S = 'Até ''já'''\n  I = clRed\n  E = []\n  F = [fsBold, x]\n"
                    "  object B: TB\n  end\nend\n",
                    "test");
    EXPECT_EQ(root.name, "A");
    EXPECT_EQ(root.className, "TA");
    ASSERT_EQ(root.properties.size(), 6u);
    EXPECT_EQ(root.properties[0].second.AsInteger(), -11);
    EXPECT_EQ(root.properties[1].second.AsInteger(), 255);
    EXPECT_EQ(root.properties[2].second.AsString(), "Até 'já'");
    EXPECT_EQ(root.properties[3].second.AsIdentifier(), "clRed");
    EXPECT_TRUE(root.properties[4].second.AsSet().empty());
    EXPECT_EQ(root.properties[5].second.AsSet(), (std::vector<std::string>{"fsBold", "x"}));
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].name, "B");
    EXPECT_EQ(root.children[0].line, 8);
}
