-- The game's constants: invitation bands and rewards, advert pacing by cup band,
-- and the popup queue's global limits.
return {
  -- band:lowest cup,cup limit (-1 = open), joined by "|"
  inviteFriendsCupLevel = "1:0,500|2:500,1500|3:1500,-1",
  -- goods id,count joined by ";"
  friendsInviteRewards1 = "1,200;4,1",
  friendsInviteRewards2 = "1,500;20001,1",
  climbLadderUnlockCup = 250,
  -- from this many cups on, this many games between two interstitial adverts
  interConst = "0,4;500,3;1500,2",
  guidanceMatchstickMenState = 0,
  popupLimit = 2,
  popupTimesLimit = 3,
}
