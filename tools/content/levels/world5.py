"""World 5's level scenes (scenes/5-L.json) and their terrain and scenery pictures: the quarry.

A level here is a short description: its terrain line, its vehicles and items (prefab
instances), its props and its goal area; scenekit.levels writes what every level shares.
"""
from scenekit.levels import DOCK, Block, dock, level, stop_ledge, walled
from scenekit.outlines import Outline
from scenekit.scenery import Backdrop, HintArrow

ROAD = [(-40, 0), (30, 0), (36, 1.2), (42, 1.2), (48, 0), (125, 0)]
FLAT = walled(ROAD)


def site(content, number, terrain, props=(), **rest):
    """A level of world 5: a quarry under world 5's sky."""
    level(content, 5, number, terrain=terrain, props=[Backdrop(5, terrain[0][0], terrain[-1][0]), *props], **rest)


def generate(content):
    # 5-1: the bulldozer pushes the stones stacked on a stop ledge off the quarry's platform,
    # which overhangs the tipper's bed; the ledge is taller than the bulldozer's road wheels,
    # so it cannot follow the stones down however long it pushes.
    quarry = 3.0
    ledge = (-5.65, -5.1, 0.48)  # left, right, height
    stone_x = ledge[0] + 0.45
    site(content, 1, terrain=FLAT,
         vehicles=[("Bulldozer", "Bulldozer", (ledge[0] - 6.0, quarry)), ("BigTruck", "BigTruck", (-3.3, 1.12))],
         items=[("Stone", "Stone1", (stone_x, quarry + ledge[2] + 0.33)),
                ("Stone", "Stone2", (stone_x, quarry + ledge[2] + 0.99))],
         goal=((110, 2.5), (6, 4), "BigTruck"),
         props=[dock(quarry, -30, -6.6, "Quarry"),
                Block("Platform", ((-6.6 + ledge[1]) / 2, quarry - 0.25), (ledge[1] + 6.6, 0.5), DOCK),
                stop_ledge(ledge, quarry)])
    # 5-3: two forklifts lift a pallet with a crate each onto the rack between them, one from
    # either side. A wall down the rack's middle catches a load that slides off the forks when a
    # forklift is driven into the rack at full speed, so it comes to rest on its spot however
    # hard it arrives; the rack stands taller than the pallets, so nothing gets there pushed.
    rack = (1.85, 1.3)  # half width, height
    wall = 0.15  # half width
    slot = 1.07  # from the rack's face to the middle of a pallet set down on it
    crate_x = wall + 0.5  # a crate on the pallet comes to rest against the wall
    site(content, 3, terrain=FLAT,
         vehicles=[("Forklift", "Forklift", (-23, 0)), ("ForkliftFlipped", "ForkliftF", (23, 0))],
         items=[("PalletSpecial", "PalletL", (-19.3, 0.13)), ("Crate1Light", "CrateL", (-19.3, 0.71)),
                ("PalletSpecial", "PalletR", (19.3, 0.13)), ("Crate1Light", "CrateR", (19.3, 0.71))],
         goal="Forklift",
         props=[HintArrow("ToTheRack", (-11.0, 1.8), "right"),
                Block("Rack", (0, rack[1] / 2), (2 * rack[0], rack[1]), DOCK),
                Block("RackWall", (0, rack[1] + 1.5), (2 * wall, 3.0)),
                *[outline for side, suffix in ((-1, "L"), (1, "R")) for outline in (
                    Outline(f"Pallet{suffix}", "PalletSpecial", (side * (rack[0] - slot), rack[1] + 0.125)),
                    Outline(f"Crate{suffix}", "Crate1Light", (side * crate_x, rack[1] + 0.25 + 0.45)))]])
    # 5-4: the grab excavator stands on a bank above the flipped tipper, whose cab faces it:
    # from up there the stone it lifts clears the cab, and as the stick swings out the stone
    # slips from the jaw onto the cab's roof and rolls into the bed. The bank reaches far
    # enough under the jaw for it to grip the stone; it blocks the road behind the cab, so the
    # tipper backs away to the flag.
    grab, bank = -18.0, 1.5
    site(content, 4, terrain=FLAT,
         vehicles=[("ExcavatorWithGrab", "ExcavatorWithGrab", (grab, bank + 0.98)),
                   ("BigTruckFlipped", "BigTruckF", (grab + 7.25, 1.12))],
         items=[("Stone", "Stone1", (grab + 3.33, bank + 0.33))],
         goal=((100, 2.5), (6, 4), "BigTruckF"),
         props=[dock(bank, -40, grab + 4.6, "Bank")])
    # 5-5: the flipped crane hoists the container, runs its trolley out to the end of the jib,
    # which stops it over the flipped long truck's bed, and sets the container down; the long
    # truck takes it to the flag on the left. The crane's camera looks from high up here, so the
    # site stands on a terrace that keeps the road in view.
    crane, terrace = 4.0, 3.0
    jib_end = crane - 13.5  # where the trolley stops at the end of its run
    site(content, 5, terrain=walled([(x, y + terrace) for x, y in
                                     [(-100, 0), (-60, 0), (-54, 1.2), (-48, 1.2), (-42, 0), (40, 0)]]),
         vehicles=[("CraneFlipped", "CraneF", (crane, terrace)),
                   ("LongTruckFlipped", "LongTruckF", (jib_end - 0.8, terrace + 0.98))],
         items=[("ContainerBlue", "ContainerBlue", (crane - 6.0, terrace + 0.66))],
         goal=((-88, terrace + 2.5), (6, 4), "LongTruckF"))
    # 5-6: the mirror of 5-4 for the flipped grab excavator, whose arm is slower here, and the
    # truck, whose cab faces the bank: the stone clears the cab and drops from the jaw into the
    # bed as the boom comes down; the truck, weaker here than elsewhere, backs away over a
    # hump to the flag on the left.
    grab6 = 18.0
    site(content, 6, terrain=walled([(-125, 0), (-48, 0), (-42, 1.2), (-36, 1.2), (-30, 0), (40, 0)]),
         vehicles=[("ExcavatorWithGrabFlipped", "ExcavatorWithGrabF", (grab6, bank + 0.98)),
                   ("Truck", "Truck", (grab6 - 7.03, 0.98))],
         items=[("Stone", "Stone1", (grab6 - 3.33, bank + 0.33))],
         goal=((-100, 2.5), (6, 4), "Truck"),
         props=[dock(bank, grab6 - 4.6, 40, "Bank")])
    # 5-7: the telescope excavator hooks the crate, hoists it over the long truck's tailgate,
    # pushes its jib out over the bed and lowers it in; the long truck takes it to the flag.
    digger = -18.0
    site(content, 7, terrain=FLAT,
         vehicles=[("ExcavatorWithTelescope", "ExcavatorWithTelescope", (digger, 0.98)),
                   ("LongTruck", "LongTruck", (digger + 11.5, 0.98))],
         items=[("Crate1Light", "Crate", (digger + 5.05, 0.45))],
         goal=((110, 2.5), (6, 4), "LongTruck"))
    # 5-8: the flipped truck noses the stones off the quarry's platform into the flipped tipper,
    # the mirror of 5-1 with the truck in the bulldozer's place; then the loaded tipper, given
    # the torque for it here, hauls them over the quarry's hills to the flag on the left.
    ledge8 = (5.1, 5.65, 0.48)  # left, right, height
    hills = walled([(-130, 0), (-112, 0), (-103, 4.0), (-95, 4.0), (-86, 0), (-66, 0), (-58, 2.2), (-50, 2.2),
                    (-42, 0), (-30, 0), (-24, 1.2), (-18, 1.2), (-12, 0), (40, 0)])
    site(content, 8, terrain=hills,
         vehicles=[("TruckFlipped", "TruckF", (ledge8[1] + 6.0, quarry + 0.98)),
                   ("BigTruckFlipped", "BigTruckF", (3.3, 1.12))],
         items=[("Stone", "Stone1", (ledge8[1] - 0.45, quarry + ledge8[2] + 0.33)),
                ("Stone", "Stone2", (ledge8[1] - 0.45, quarry + ledge8[2] + 0.99))],
         goal=((-122, 2.5), (6, 4), "BigTruckF"),
         props=[dock(quarry, 6.6, 30, "Quarry"),
                Block("Platform", ((6.6 + ledge8[0]) / 2, quarry - 0.25), (6.6 - ledge8[0], 0.5), DOCK),
                stop_ledge(ledge8, quarry)])
    # 5-9: the flipped crane stacks two crates on a plinth by its tower, where the trolley's
    # run ends: first the one under the hook, then the one at the end of the jib, where the run
    # ends too. Every pick and every drop is at the start or an end of the run, so the hook
    # always catches a crate square and sets it down square; the plinth stands level with the
    # tower's foot so that a crate does not tip over its edge.
    crane9 = 0.0
    foot = 0.4  # the height of the tower's foot
    stack_x = crane9 - 1.5  # the trolley's inner end
    site(content, 9, terrain=walled([(x, y + terrace) for x, y in [(-40, 0), (30, 0)]]),
         vehicles=[("CraneFlipped", "CraneF", (crane9, terrace))],
         items=[("Crate1Light", "CrateLight", (crane9 - 6.0, terrace + 0.46)),
                ("Crate3Dark", "CrateDark", (crane9 - 13.5, terrace + 0.46))],
         goal="CraneF",
         props=[Block("Plinth", (crane9 - 1.75, terrace + foot / 2), (1.1, foot), DOCK),
                Outline("CrateLight", "Crate1Light", (stack_x, terrace + foot + 0.45)),
                Outline("CrateDark", "Crate3Dark", (stack_x, terrace + foot + 0.9 + 0.45))])
