// The head, clothes and bow parts: each puts the skin of a number on its own part of the
// figure, and a number the tables cannot dress wears the fallback, said once.

#include "dressing_world.h"

#include "platform/core/log.h"

namespace {

using namespace wardrobetest;

class SkinPartsTest : public DressingWorld {
protected:
    // Dresses one part the way its caller does.
    static void dress(DressedFigure& f, std::string_view part, int id) {
        if (part == "head") f.head->SetHeadSkill(id);
        else if (part == "body") f.body->SetBodySkill(id);
        else f.bow->SetWeaponSkill(id);
    }
};

TEST_F(SkinPartsTest, EachPartWearsTheSkinOfItsNumberOnItsOwnSlotsOnly) {
    struct Case {
        const char* part;
        int id;
        const char* skin;
    };
    const Case cases[] = {{"head", 4, "outfit-cowboy"}, {"head", 7, "head-dragon"}, {"body", 3, "outfit-clown"},
                          {"body", 4, "outfit-cowboy"}, {"bow", 1, "bowbasic_4"},   {"bow", 2, "bowbounce_3"}};
    for (const Case& c : cases) {
        DressedFigure f = figure();
        dress(f, c.part, c.id);
        for (const char* part : {"head", "body", "bow"}) {
            EXPECT_EQ(f.skinOf(part), std::string_view(part) == c.part ? c.skin : "default") << c.part << " " << c.id;
        }
        EXPECT_TRUE(f.drawsEverySlot()) << c.part << " " << c.id;
    }
}

// A save or a catalogue may carry any number; the archer still shows a whole figure, and a
// figure dressed again and again (every equip change, every frame) says it once.
TEST_F(SkinPartsTest, ANumberTheTablesCannotDressWearsTheFallbackAndIsSaidOnce) {
    struct Case {
        const char* what;
        const char* part;
        int id;
        const char* fallback;
        std::size_t warnings;
    };
    const Case cases[] = {
        {"nothing worn", "head", 0, "outfit-default", 0},
        {"nothing worn", "body", 0, "outfit-default", 0},
        {"a negative number", "head", -1, "outfit-default", 1},
        {"a negative number", "bow", -7, "bow_2", 1},
        {"a number past the table", "head", 15, "outfit-default", 1},
        {"a number past the table", "body", 999, "outfit-default", 1},
        {"a number past the table", "bow", 1000, "bow_2", 1},
        {"a skin the figure lacks", "bow", 3, "bow_2", 1},
    };
    for (const Case& c : cases) {
        DressedFigure f = figure();
        platform::LogCapture log;
        for (int again = 0; again < 3; ++again) {
            dress(f, c.part, c.id);
            frame();
        }
        EXPECT_EQ(f.skinOf(c.part), c.fallback) << c.what << ": " << c.part << " " << c.id;
        EXPECT_TRUE(f.drawsEverySlot()) << c.what;
        EXPECT_EQ(log.count("wardrobe: "), c.warnings) << c.what << ": " << c.part << " " << c.id;
        if (c.warnings) {
            EXPECT_EQ(log.count(std::to_string(c.id)), 1u) << "the line names the number";
            EXPECT_EQ(log.lines().size(), 1u) << "and nothing else is logged: " << log.lines().front().text;
        }
    }
}

TEST_F(SkinPartsTest, DressingResetsTheSlotsAndTheBowReinitialisesTheFigure) {
    DressedFigure f = figure();
    Skeleton& skeleton = f.animation->skeleton();
    const int hat = skeleton.data().findSlot("hat");
    skeleton.setSlotAttachmentName(hat, kNoAttachment);
    f.head->SetHeadSkill(7);
    EXPECT_EQ(skeleton.slotAttachmentName(hat), skeleton.data().slots[static_cast<std::size_t>(hat)].attachment);

    ASSERT_TRUE(f.animation->setBoneRotation("body", 40.0f));
    f.body->SetBodySkill(4);
    EXPECT_TRUE(skeleton.hasRotationOverride(skeleton.findBone("body"))) << "clothes leave a hand-set bone alone";
    f.bow->SetWeaponSkill(2);
    EXPECT_FALSE(skeleton.hasRotationOverride(skeleton.findBone("body"))) << "a new bow re-initialises the figure";
    EXPECT_EQ(f.skinOf("head"), "head-dragon") << "and keeps the skins put on";
    EXPECT_EQ(f.skinOf("body"), "outfit-cowboy");
}

}  // namespace
